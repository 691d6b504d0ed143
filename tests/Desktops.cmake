# Which cases of which test program run on which test desktop (the fixtures of environment/), and
# which kind of case each is. This table alone decides it; a case carries the label of its desktop
# and of each kind it is, so `ctest -L kwin` or `-LE screenshots` takes exactly those.
#
#   run_cases(PROGRAM ON DESKTOPS... [CASES FILTER] [EXCEPT FILTER])
#   case_kind(PROGRAM KIND FILTER)
#
# FILTER is a GoogleTest filter of positive patterns ("Suite.*:*Drag*"). A program's cases that
# no run_cases names for a user's desktop run on the bare desktop; those named for a second-Wine
# desktop run there in addition. A case named for a desktop but excepted there runs nowhere on it.

# Every test desktop that a user's session stands for: none, the window managers people run, and
# Debian 13's Wine 10 under openbox.
set(USER_DESKTOPS bare openbox xfwm4 mutter kwin icewm fluxbox wine10)
# The desktops of another Wine, or of Wine with other fonts, that repeat cases which also run on a
# desktop of Debian 12's Wine: Wine 10, and Wine 8 with every font of fonts-wine in its prefix.
set(SECOND_WINE_DESKTOPS wine10 wine-fonts)

function(run_cases program)
  cmake_parse_arguments(ARG "" "CASES;EXCEPT" "ON" ${ARGN})
  foreach(desktop ${ARG_ON})
    if(ARG_CASES)
      list(APPEND ${program}_ON_${desktop} "${ARG_CASES}")
      set(${program}_ON_${desktop} "${${program}_ON_${desktop}}" PARENT_SCOPE)
    endif()
    if(ARG_EXCEPT)
      list(APPEND ${program}_NOT_ON_${desktop} "${ARG_EXCEPT}")
      set(${program}_NOT_ON_${desktop} "${${program}_NOT_ON_${desktop}}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(case_kind program kind filter)
  list(APPEND ${program}_KINDS ${kind})
  set(${program}_KINDS "${${program}_KINDS}" PARENT_SCOPE)
  set(${program}_KIND_${kind} "${filter}" PARENT_SCOPE)
endfunction()

# The journeys: what a user does from start to end with real input, where the window manager
# decides where the keys go and which window is on top. They run on every user's desktop.
set(window_journeys "NotesDialogByMouse.*:*/Ending.*:FreshStarts.*:Activation.*:WindowManager.*")
set(command_journeys "*")
case_kind(e2e_test journeys "${window_journeys}")
case_kind(e2e_commands_test journeys "${command_journeys}")
run_cases(e2e_test ON ${USER_DESKTOPS} CASES "${window_journeys}")
# The notes dialog's caption buttons, as each window manager draws them.
run_cases(e2e_test ON openbox xfwm4 mutter kwin icewm fluxbox wine10 CASES "NotesDialogCaption.*")
run_cases(e2e_commands_test ON ${USER_DESKTOPS} CASES "${command_journeys}")
# Without a window manager nothing switches to another program's window when asked.
run_cases(e2e_test ON bare CASES "WindowManager.*" EXCEPT "WindowManager.CoverWindow*")
run_cases(e2e_commands_test ON bare CASES "KeysAfterDialogs.*" EXCEPT "KeysAfterDialogs.*")
# Without a window manager every hide waits two seconds for Wine's answer from one, so the bare
# desktop keeps what only it can show: no fresh starts (there is no window manager whose start-up
# could race the double click), and one save of the three names, which differ in the name alone
# and each run under every window manager.
run_cases(e2e_test ON bare EXCEPT "FreshStarts.*")
run_cases(e2e_commands_test ON bare EXCEPT "Names/SaveCommand.*/new_name_*")

# Cases that read the X screen, and those that print times.
case_kind(e2e_test screenshots "OnScreen.*:HighDensity/*")
case_kind(e2e_test timing "CoverWindowStart.*")

# The pictures for docs/ come from the bare desktop, and so do the first start's times.
run_cases(e2e_test ON bare CASES "OnScreen.*:HighDensity/*:CoverWindowStart.*:*LeftDrag*:StartMode.*")
# The pointer and the keyboard where users are, under a window manager, which maps, frames, stacks
# and focuses the windows itself and takes the moves that Wine hands it. The system menu's case
# stays bare: openbox keeps Alt+Space for its own window menu.
run_cases(e2e_test ON openbox CASES
  "StartMode.*:*LeftDrag*:*Hint*:*TypedUmlauts*:*TabAndShiftTab*:*ContextMenuKeys*:OnScreen.CoverWindow*:OnScreen.CloseBox*:OnScreen.NotesDialog*:StartupError.*:CoverWindowStart.*")
# The drag under xfwm4 too, the second one that takes moves.
run_cases(e2e_test ON xfwm4 CASES "*LeftDrag*")
# The realised fonts and the densities where Wine finds its own bitmap "MS Sans Serif": with Wine 10,
# which reads the fonts of fonts-wine by itself, and with Wine 8 given all of them in its prefix.
run_cases(forms_test ON ${SECOND_WINE_DESKTOPS} CASES "RealisedFonts.*:DensityChange.*")
run_cases(e2e_test ON ${SECOND_WINE_DESKTOPS} CASES "Densities/Scaling.*")
