# Finds a font among the system's, and gives the desktop host its path as PELLORY_FONT_<role>.
function(pellory_font role file)
  find_file(PELLORY_FONT_${role} ${file} REQUIRED NO_DEFAULT_PATH
    PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
    PATH_SUFFIXES truetype/quicksand truetype/noto quicksand noto TTF)
  set_property(SOURCE src/desktop/flat/fonts.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS PELLORY_FONT_${role}="${PELLORY_FONT_${role}}")
endfunction()

pellory_font(MEDIUM Quicksand-Medium.ttf)
pellory_font(BOLD Quicksand-Bold.ttf)
pellory_font(EMOJI NotoColorEmoji.ttf)
