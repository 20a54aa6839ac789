# Writes plansza1.xml .. plansza11.xml into OUT with PROGRAM (sumora-boards).
set(ZIARNO 2026)
foreach(rodzaj RANGE 1 11)
  set(ile 8)
  message(STATUS "plansza${rodzaj}.xml")
  execute_process(
    COMMAND ${PROGRAM} generate --family ${rodzaj} --seed ${ZIARNO} --count ${ile} --out ${OUT}/plansza${rodzaj}.xml
    RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "generating plansza${rodzaj}.xml failed")
  endif()
endforeach()
