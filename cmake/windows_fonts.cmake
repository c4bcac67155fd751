# The faces that ship with the Windows build, in its fonts folder, for a machine without
# the screens' own: of the same widths as Arial and Bookman. Read by the Windows packaging,
# the program's Windows font table, which makes these files known to the program, and its
# test.
set(BRELIN_WINDOWS_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf
  /usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf)
set(BRELIN_WINDOWS_FONT_FILES)
foreach(font ${BRELIN_WINDOWS_FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND BRELIN_WINDOWS_FONT_FILES ${name})
endforeach()
