# cmake -DIN=FILE -DOUT=FILE -P crlf.cmake: OUT is the text of IN with
# every line ended by CR LF, as Windows' own text files are.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
