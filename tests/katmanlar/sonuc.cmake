# The end of a tree checker: fails with `ozet` when it found errors or read no source,
# else prints `tamam`. Included by katmanlar.cmake and el_sonu.cmake.

macro(sonucu_bildir hatalar okunan ozet tamam)
  if(${hatalar} GREATER 0)
    message(FATAL_ERROR "${hatalar} ${ozet}")
  endif()
  if(${okunan} EQUAL 0)
    message(FATAL_ERROR "no sources under ${ROOT}")
  endif()
  message(STATUS "${okunan} ${tamam}")
endmacro()
