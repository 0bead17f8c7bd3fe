# The folders form layers that include only downwards: a source may include a header of
# its own folder or of a lower layer, never one of its own layer's other folders or above.
# Reads every #include "..." line of the sources under ROOT and fails naming each that
# breaks this.
#
#   cmake -DROOT=<source tree> -P katmanlar.cmake

# Folder;layer pairs, from the bottom.
set(KATMANLAR
    table 0
    settings 1 scoring 1
    computer 2 rack 2
    flow 3
    oto 4
    ui 5 sim 5
    bench 6 fuzz 6)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P katmanlar.cmake")
endif()

set(klasorler)
list(LENGTH KATMANLAR n)
math(EXPR son "${n} - 1")
foreach(i RANGE 0 ${son} 2)
  math(EXPR j "${i} + 1")
  list(GET KATMANLAR ${i} klasor)
  list(GET KATMANLAR ${j} katman)
  set(KATMAN_${klasor} ${katman})
  list(APPEND klasorler ${klasor})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/icerme.cmake)
set(hatalar 0)
set(okunan 0)
foreach(klasor IN LISTS klasorler)
  file(GLOB_RECURSE kaynaklar RELATIVE ${ROOT} ${ROOT}/${klasor}/*.h ${ROOT}/${klasor}/*.cpp)
  foreach(kaynak IN LISTS kaynaklar)
    math(EXPR okunan "${okunan} + 1")
    icerilenler(${ROOT}/${kaynak} icerilen)
    foreach(baslik IN LISTS icerilen)
      string(REGEX MATCH "^[^/]+" hedef "${baslik}")
      if(NOT baslik MATCHES "/" OR NOT DEFINED KATMAN_${hedef})
        message(SEND_ERROR "${kaynak} includes ${baslik}, which is in no layer")
        math(EXPR hatalar "${hatalar} + 1")
      elseif(NOT hedef STREQUAL klasor AND NOT KATMAN_${hedef} LESS KATMAN_${klasor})
        message(SEND_ERROR "${kaynak} includes ${baslik}: ${hedef}/ is not below ${klasor}/")
        math(EXPR hatalar "${hatalar} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/sonuc.cmake)
sonucu_bildir(${hatalar} ${okunan} "include(s) run against the layers" "sources, every include runs downwards")
