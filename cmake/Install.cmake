# cmake --install: the programs with their resource file and default model files in one folder
# (the driver finds TLTablet.rcc and conf/default beside itself), links in bin/, the udev rule, the
# user unit of the virtual input device service, the desktop entries and the icons.
include(GNUInstallDirs)
set(TL_INSTALL_PKGDIR ${CMAKE_INSTALL_LIBDIR}/tltablet)

install(TARGETS TLTablet tlemulator tlvinputd RUNTIME DESTINATION ${TL_INSTALL_PKGDIR})
install(FILES ${TL_BIN_DIR}/TLTablet.rcc DESTINATION ${TL_INSTALL_PKGDIR})
install(DIRECTORY ${TL_BIN_DIR}/conf/default DESTINATION ${TL_INSTALL_PKGDIR}/conf)
install(FILES ${TL_BIN_DIR}/70-tltablet.rules DESTINATION lib/udev/rules.d)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tltablet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Desktops read autostart entries from the system's XDG configuration folder, whatever the prefix.
set(TL_AUTOSTART_DIR /etc/xdg/autostart CACHE PATH "Where the autostart entry is installed")
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tltablet-autostart.desktop DESTINATION ${TL_AUTOSTART_DIR}
        RENAME tltablet.desktop)
install(DIRECTORY ${TL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# bin/ links (the programs resolve their own folder through the link), and the user unit with the
# installed path of the service.
install(CODE "
    set(_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${_root}/${CMAKE_INSTALL_BINDIR}\")
    foreach(_p TLTablet tlemulator tlvinputd)
        file(CREATE_LINK \"../${TL_INSTALL_PKGDIR}/\${_p}\" \"\${_root}/${CMAKE_INSTALL_BINDIR}/\${_p}\" SYMBOLIC)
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
