# Only flow/ ends a hand: the computer seats and the rack declare a finish and return it,
# and the flow deducts the points (puandus) and clears the table (bitir). Fails naming each
# source of computer/ or rack/ that uses either name, outside comments and texts, or that
# includes a header declaring one of them.
#
#   cmake -DROOT=<source tree> -P el_sonu.cmake

cmake_policy(SET CMP0057 NEW)
set(YASAK puandus bitir)
set(KURALLAR computer rack)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P el_sonu.cmake")
endif()
list(JOIN YASAK "|" yasakAdlar)
set(sinir "(^|[^A-Za-z0-9_])")

# The code of a file alone: comments and texts may name the procedures freely.
function(kodu dosya sonuc)
  file(READ ${dosya} kod)
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" kod "${kod}")
  string(REGEX REPLACE "//[^\n]*" "" kod "${kod}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" kod "${kod}")
  set(${sonuc} "${kod}" PARENT_SCOPE)
endfunction()

# The headers of the game core that declare one of the names.
set(bildirenler)
set(basliklar)
foreach(klasor IN ITEMS table settings scoring computer rack flow)
  file(GLOB_RECURSE b RELATIVE ${ROOT} ${ROOT}/${klasor}/*.h)
  list(APPEND basliklar ${b})
endforeach()
foreach(baslik IN LISTS basliklar)
  kodu(${ROOT}/${baslik} metin)
  if(metin MATCHES "${sinir}(${yasakAdlar})[ \t\n]*\\(")
    list(APPEND bildirenler ${baslik})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/icerme.cmake)
set(hatalar 0)
set(okunan 0)
foreach(klasor IN LISTS KURALLAR)
  file(GLOB_RECURSE kaynaklar RELATIVE ${ROOT} ${ROOT}/${klasor}/*.h ${ROOT}/${klasor}/*.cpp)
  foreach(kaynak IN LISTS kaynaklar)
    math(EXPR okunan "${okunan} + 1")
    icerilenler(${ROOT}/${kaynak} icerilen)
    foreach(baslik IN LISTS icerilen)
      if(baslik IN_LIST bildirenler)
        message(SEND_ERROR "${kaynak} includes ${baslik}, which declares puandus or bitir")
        math(EXPR hatalar "${hatalar} + 1")
      endif()
    endforeach()
    kodu(${ROOT}/${kaynak} kod)
    string(REGEX MATCHALL "${sinir}(${yasakAdlar})([^A-Za-z0-9_]|$)" kullanimlar "${kod}")
    set(adlar)
    foreach(k IN LISTS kullanimlar)
      string(REGEX REPLACE ".*(${yasakAdlar}).*" "\\1" ad "${k}")
      list(APPEND adlar ${ad})
    endforeach()
    list(REMOVE_DUPLICATES adlar)
    foreach(ad IN LISTS adlar)
      message(SEND_ERROR "${kaynak} uses ${ad}: only flow/ ends a hand")
      math(EXPR hatalar "${hatalar} + 1")
    endforeach()
  endforeach()
endforeach()

list(JOIN bildirenler ", " bildirenYazisi)
include(${CMAKE_CURRENT_LIST_DIR}/sonuc.cmake)
sonucu_bildir(${hatalar} ${okunan} "use(s) of the end of a hand below flow/"
              "sources of computer/ and rack/, none ends a hand (declared in ${bildirenYazisi})")
