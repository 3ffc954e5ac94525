# The help viewer breaks lines only at blanks: a blank after each 。 and 、 of the compiled copy
# of the pages lets Japanese paragraphs wrap (none before a closing bracket).
# cmake -DPAGES=<folder> -P wrap_japanese.cmake
file(GLOB pages ${PAGES}/*.html)
foreach(page ${pages})
  file(READ ${page} text)
  string(REPLACE "。" "。 " text "${text}")
  string(REPLACE "、" "、 " text "${text}")
  string(REPLACE "。 」" "。」" text "${text}")
  string(REPLACE "。 ）" "。）" text "${text}")
  file(WRITE ${page} "${text}")
endforeach()
