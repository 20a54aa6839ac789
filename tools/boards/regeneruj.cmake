# Writes plansza1.xml .. plansza11.xml into OUT with PROGRAM (sumora-boards);
# -DOD=N starts at family N.
set(ZIARNO 2026)
if(NOT DEFINED OD)
  set(OD 1)
endif()
foreach(rodzaj RANGE ${OD} 11)
  if(rodzaj EQUAL 11)
    set(ile 8)
  else()
    set(ile 100)
  endif()
  message(STATUS "plansza${rodzaj}.xml")
  execute_process(
    COMMAND ${PROGRAM} generate --family ${rodzaj} --seed ${ZIARNO} --count ${ile} --out ${OUT}/plansza${rodzaj}.xml
    RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(WARNING "plansza${rodzaj}.xml lacks boards of some level")
  endif()
endforeach()
