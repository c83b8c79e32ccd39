# The version that packages carry and the release date, from the top
# heading of CHANGELOG.md, so that each is written in one place.
# "## 1.2.0 (2026-12-25)", with 1.2.0 the project's VERSION, is that
# release: ELAPSO_VERSION is 1.2.0. "## Unreleased" is a build between
# releases, on its way to VERSION, which has no heading yet: ELAPSO_VERSION
# is 1.3.0~dev, which Debian and RPM sort before 1.3.0 and after 1.2.0,
# and the date is the last release's. Fields that take numbers alone (the
# Windows version resource, the .msi's ProductVersion) take VERSION.
# The date is given as ELAPSO_RELEASE_DATE (2026-12-25), as
# ELAPSO_RELEASE_DATE_RFC2822 (Fri, 25 Dec 2026 00:00:00 +0000) for the
# Debian and RPM changelogs, and for the manual page as ELAPSO_MANUAL_DATE,
# which is "unreleased" between releases.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md headings REGEX "^## ")
list(GET headings 0 top)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md heading
  REGEX "^## ${PROJECT_VERSION} \\([0-9]+-[0-9]+-[0-9]+\\)$")
if(top STREQUAL "## Unreleased")
  if(heading)
    string(REGEX MATCH "^[0-9]+\\.[0-9]+\\." minor "${PROJECT_VERSION}")
    math(EXPR patch "${PROJECT_VERSION_PATCH} + 1")
    message(FATAL_ERROR "CHANGELOG.md's top heading is \"## Unreleased\", above the heading of ${PROJECT_VERSION}, "
      "the project's VERSION, which is released: a build between releases is on its way to the next one. "
      "Raise VERSION in CMakeLists.txt to it (${minor}${patch} for a fix, or a higher minor or major), "
      "keep \"## Unreleased\" at the top of CHANGELOG.md with a line for what a user would notice, "
      "commit both with the change, and configure again")
  endif()
  set(ELAPSO_VERSION ${PROJECT_VERSION}~dev)
  list(FILTER headings INCLUDE REGEX "^## [0-9.]+ \\([0-9]+-[0-9]+-[0-9]+\\)$")
  list(GET headings 0 heading)
elseif(top STREQUAL heading)
  set(ELAPSO_VERSION ${PROJECT_VERSION})
elseif(top MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\([0-9]+-[0-9]+-[0-9]+\\)$")
  # A release heading of another version than VERSION: whichever of the
  # two steps is missing, named.
  if(CMAKE_MATCH_1 VERSION_LESS PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's top heading is \"${top}\", but the project's VERSION "
      "is ${PROJECT_VERSION}, raised already: a build between releases has \"## Unreleased\" at the top. "
      "Put \"## Unreleased\" above \"${top}\" in CHANGELOG.md, with a line for what a user would "
      "notice, commit it, and configure again")
  endif()
  message(FATAL_ERROR "CHANGELOG.md's top heading is \"${top}\", a release of ${CMAKE_MATCH_1}, but the "
    "project's VERSION is ${PROJECT_VERSION}: raise VERSION in CMakeLists.txt to ${CMAKE_MATCH_1}, "
    "commit it with the heading, and configure again")
else()
  message(FATAL_ERROR "CHANGELOG.md's top heading is \"${top}\", not \"## Unreleased\" "
    "nor \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" for the project's VERSION")
endif()
string(REGEX REPLACE ".*\\((.*)\\)" "\\1" ELAPSO_RELEASE_DATE "${heading}")
string(REGEX MATCHALL "[0-9]+" parts "${ELAPSO_RELEASE_DATE}")
list(GET parts 0 year)
list(GET parts 1 month)
list(GET parts 2 day)
# Leading zeros would read as octal.
math(EXPR month "1${month} - 100")
math(EXPR day "1${day} - 100")

# The day of the week from the days since 1970-01-01, a Thursday, counted
# in years that begin in March so that the leap day comes last.
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
  math(EXPR shifted "${month} + 9")
else()
  math(EXPR shifted "${month} - 3")
endif()
math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${shifted} + 2) / 5 + ${day} - 719469")
math(EXPR weekday "(${days} + 4) % 7")
list(GET parts 2 daytext)
list(GET parts 0 yeartext)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekdayname)
math(EXPR monthindex "${month} - 1")
list(GET months ${monthindex} monthname)
set(ELAPSO_RELEASE_DATE_RFC2822 "${weekdayname}, ${daytext} ${monthname} ${yeartext} 00:00:00 +0000")
# The manual's last line gives the version beside its date, which a build
# between releases has none of: there it says so, where the last
# release's date would read as this version's.
if(ELAPSO_VERSION MATCHES "~dev$")
  set(ELAPSO_MANUAL_DATE unreleased)
else()
  set(ELAPSO_MANUAL_DATE ${ELAPSO_RELEASE_DATE})
endif()
unset(heading)
unset(headings)
unset(top)
unset(parts)
