# Copies the shipped season next to the program unless a season is already there.
if(EXISTS "${DST}/CLASSE" OR EXISTS "${DST}/classe")
  return()
endif()
file(GLOB files "${SRC}/*")
file(COPY ${files} DESTINATION "${DST}")
message(STATUS "Season copied to ${DST}")
