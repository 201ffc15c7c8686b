# Copies every file of SOURCE into DESTINATION that DESTINATION does not hold yet; a file
# already there is the user's and stays as it is. Run as cmake -DSOURCE=... -DDESTINATION=...
# -P copy_missing.cmake.
file(MAKE_DIRECTORY ${DESTINATION})
file(GLOB source_files ${SOURCE}/*)
foreach(source_file ${source_files})
  get_filename_component(name ${source_file} NAME)
  if(NOT IS_DIRECTORY ${source_file} AND NOT EXISTS ${DESTINATION}/${name})
    file(COPY ${source_file} DESTINATION ${DESTINATION})
  endif()
endforeach()
