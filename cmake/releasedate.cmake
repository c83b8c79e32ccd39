# The release date of this version, from its heading in CHANGELOG.md
# ("## 1.1.0 (2026-12-22)"), so that it is written in one place: as
# ELAPSO_RELEASE_DATE (2026-12-22) for the manual page, and as
# ELAPSO_RELEASE_DATE_RFC2822 (Tue, 22 Dec 2026 00:00:00 +0000) for the
# Debian and RPM changelogs.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md heading
  REGEX "^## ${PROJECT_VERSION} \\([0-9]+-[0-9]+-[0-9]+\\)$")
if(NOT heading)
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" for this version")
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
unset(heading)
unset(parts)
