# Writes the text IN to OUT with Windows line endings, each line ending in CR LF whatever
# it ended in before.
#   cmake -DIN=text -DOUT=text.txt -P crlf.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
