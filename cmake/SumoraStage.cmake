# sumora_stage(<target> <folder> <pattern>): copies data/<folder>/<pattern> into the
# staged program folder stage/<folder>/; a file is copied again only when it changes.
function(sumora_stage target folder pattern)
  file(GLOB pliki CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${folder}/${pattern})
  set(cele)
  foreach(plik ${pliki})
    get_filename_component(nazwa ${plik} NAME)
    set(cel ${CMAKE_BINARY_DIR}/stage/${folder}/${nazwa})
    add_custom_command(OUTPUT ${cel}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plik} ${cel}
      DEPENDS ${plik}
      COMMENT "Staging ${folder}/${nazwa}"
      VERBATIM)
    list(APPEND cele ${cel})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${cele})
endfunction()
