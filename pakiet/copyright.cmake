cmake_minimum_required(VERSION 3.25)
# Writes the package's machine-readable copyright file (DEP-5) with the game's licence, the
# installer's HTML page as plain text, wrapped and indented as the format wants it.
#   cmake -DLICENCJA=index_lic.html -DWYJSCIE=copyright -DLICENCJA_ID=... -DROK=... -P copyright.cmake
file(READ "${LICENCJA}" html)
string(REGEX REPLACE ".*<body>(.*)</body>.*" "\\1" tresc "${html}")
string(REGEX REPLACE "[\r\n]+" " " tresc "${tresc}")
# Every paragraph and list item begins a line; list items get a dash.
string(REGEX REPLACE "<li[^>]*>" "\n- " tresc "${tresc}")
string(REGEX REPLACE "<p[^>]*>" "\n" tresc "${tresc}")
string(REGEX REPLACE "<[^>]*>" "" tresc "${tresc}")
string(REPLACE "&nbsp;" " " tresc "${tresc}")
string(REPLACE "&lt;" "<" tresc "${tresc}")
string(REPLACE "&gt;" ">" tresc "${tresc}")
string(REPLACE "&quot;" "\"" tresc "${tresc}")
string(REPLACE "&amp;" "&" tresc "${tresc}")
string(REGEX REPLACE "[ \t]+" " " tresc "${tresc}")
string(REPLACE "\n " "\n" tresc "${tresc}")
string(STRIP "${tresc}" tresc)
string(REPLACE ";" "\\;" tresc "${tresc}")
string(REPLACE "\n" ";" akapity "${tresc}")

# Each line begins with a space; lines are at most 79 columns; a blank line is " .".
set(tekst "")
set(pierwszy TRUE)
foreach(akapit IN LISTS akapity)
  string(STRIP "${akapit}" akapit)
  if(akapit STREQUAL "")
    continue()
  endif()
  if(NOT pierwszy AND NOT akapit MATCHES "^- ")
    string(APPEND tekst " .\n")
  endif()
  set(pierwszy FALSE)
  string(REPLACE " " ";" slowa "${akapit}")
  set(wiersz "")
  foreach(slowo IN LISTS slowa)
    if(wiersz STREQUAL "")
      set(wiersz " ${slowo}")
    else()
      set(dluzszy "${wiersz} ${slowo}")
      string(LENGTH "${dluzszy}" n)
      if(n GREATER 79)
        string(APPEND tekst "${wiersz}\n")
        set(wiersz "   ${slowo}")
        if(NOT akapit MATCHES "^- ")
          set(wiersz " ${slowo}")
        endif()
      else()
        set(wiersz "${dluzszy}")
      endif()
    endif()
  endforeach()
  string(APPEND tekst "${wiersz}\n")
endforeach()

file(WRITE "${WYJSCIE}" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Sprytne SUMORA

Files: *
Copyright: ${ROK} Mentora
License: ${LICENCJA_ID}

License: ${LICENCJA_ID}
${tekst}")
