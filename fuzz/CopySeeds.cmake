# Copies asset files into a seed folder, each named by its resource path ("Mission_Language_EN.xml"),
# so that files of the same name in different folders do not overwrite each other.
# FILES separates the paths with "|", since a list would be split on its way through the build tool.
string(REPLACE "|" ";" files "${FILES}")
foreach(file ${files})
  file(RELATIVE_PATH relative ${ASSETS} ${file})
  string(REPLACE "/" "_" flat ${relative})
  string(REPLACE " " "_" flat ${flat})
  configure_file(${file} ${DESTINATION}/${flat} COPYONLY)
endforeach()
