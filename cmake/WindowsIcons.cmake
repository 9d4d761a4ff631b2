# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build draws its icons from resources/numbrio.svg with numbrio_render_icon, a tool
# of the Linux build (packaging/RenderIcon.cpp), so the program itself needs no SVG renderer:
# the bitmaps that the windows show and the .ico that Explorer, the Start menu and the
# installer show. A cross build cannot build that tool for the build machine; it is given one.
set(NUMBRIO_RENDER_ICON "" CACHE FILEPATH "numbrio_render_icon built for the build machine")
if(NOT EXISTS "${NUMBRIO_RENDER_ICON}")
    message(FATAL_ERROR "The Windows build needs NUMBRIO_RENDER_ICON, the icon renderer built for this machine "
                        "(cmake --build --preset release --target numbrio_render_icon; "
                        "scripts/package-windows.sh does it)")
endif()

set(NUMBRIO_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/numbrio.svg)
set(NUMBRIO_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(NUMBRIO_ICON_SIDES 16 24 32 48 64 128 256)
set(NUMBRIO_WINDOWS_ICON ${NUMBRIO_ICON_DIR}/numbrio.ico)

set(icon_files)
foreach(side IN LISTS NUMBRIO_ICON_SIDES)
    set(bitmap ${NUMBRIO_ICON_DIR}/${side}.png)
    add_custom_command(OUTPUT ${bitmap}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${NUMBRIO_ICON_DIR}
        COMMAND ${NUMBRIO_RENDER_ICON} ${NUMBRIO_ICON_SOURCE} ${side} ${bitmap}
        DEPENDS ${NUMBRIO_ICON_SOURCE}
        COMMENT "Drawing the ${side}x${side} icon")
    list(APPEND icon_files ${bitmap})
endforeach()
add_custom_command(OUTPUT ${NUMBRIO_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NUMBRIO_ICON_DIR}
    COMMAND ${NUMBRIO_RENDER_ICON} ${NUMBRIO_ICON_SOURCE} ${NUMBRIO_WINDOWS_ICON}
    DEPENDS ${NUMBRIO_ICON_SOURCE}
    COMMENT "Drawing the Windows icon")
list(APPEND icon_files ${NUMBRIO_WINDOWS_ICON})
add_custom_target(numbrio_icon_bitmaps DEPENDS ${icon_files})
