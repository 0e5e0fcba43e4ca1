# cmake --install: the programs in one private folder, their resource file and shipped model files
# in the data folder (the programs find both from their own location, in the build tree and under
# any prefix), links in bin/, the udev rule, the modules to load at boot, the user unit of the
# virtual input device service, the desktop entries and the icons. Everything stays inside the
# prefix; only the /usr prefix puts its configuration (the autostart entry) into /etc, as
# GNUInstallDirs says.
install(TARGETS TLTablet tlemulator tlvinputd RUNTIME DESTINATION ${TL_INSTALL_PKGDIR})
install(FILES ${TL_BIN_DIR}/TLTablet.rcc DESTINATION ${TL_INSTALL_DATADIR})
install(DIRECTORY ${TL_BIN_DIR}/conf/default DESTINATION ${TL_INSTALL_DATADIR}/conf)
# udev, modules-load.d and systemd read the prefix's lib/ (not the multiarch library folder).
install(FILES ${TL_BIN_DIR}/70-tltablet.rules DESTINATION lib/udev/rules.d)
install(FILES ${TL_BIN_DIR}/tltablet-modules.conf DESTINATION lib/modules-load.d RENAME tltablet.conf)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tltablet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The autostart entry: /etc/xdg/autostart for the /usr prefix, <prefix>/etc/xdg/autostart for any
# other (decided when installing, so `cmake --install --prefix ~/.local` stays in the user's folder).
install(CODE "
    if(\"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
        set(_autostart /etc/xdg/autostart)
    else()
        set(_autostart \"\${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart\")
    endif()
    file(INSTALL DESTINATION \"\${_autostart}\" TYPE FILE RENAME tltablet.desktop
         FILES \"${CMAKE_SOURCE_DIR}/resources/desktop/tltablet-autostart.desktop\")
")
install(DIRECTORY ${TL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# bin/ links for the driver and the service (the programs resolve their own folder through the
# link; the emulator is a tool and stays in the private folder), and the user unit with the
# installed path of the service.
install(CODE "
    set(_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${_root}/${CMAKE_INSTALL_BINDIR}\")
    foreach(_p TLTablet tlvinputd)
        file(RELATIVE_PATH _rel \"/${CMAKE_INSTALL_BINDIR}\" \"/${TL_INSTALL_PKGDIR}/\${_p}\")
        file(CREATE_LINK \"\${_rel}\" \"\${_root}/${CMAKE_INSTALL_BINDIR}/\${_p}\" SYMBOLIC)
    endforeach()
    file(READ \"${TL_BIN_DIR}/tlvinputd.service\" _unit)
    string(REPLACE \"/usr/local/bin/tlvinputd\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tlvinputd\" _unit \"\${_unit}\")
    file(MAKE_DIRECTORY \"\${_root}/lib/systemd/user\")
    file(WRITE \"\${_root}/lib/systemd/user/tlvinputd.service\" \"\${_unit}\")
    message(STATUS \"Installing: \${_root}/lib/systemd/user/tlvinputd.service\")
")

# Monitor control over DDC/CI: the plugin beside the driver, and i2c-dev loaded at boot.
install(TARGETS tlddc LIBRARY DESTINATION ${TL_INSTALL_PKGDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/modules-load.d/tltablet-i2c.conf DESTINATION lib/modules-load.d)
