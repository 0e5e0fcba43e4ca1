#!/bin/sh
# Runs inside the machine that tlvm boots: loads the drivers the device paths need, starts udev
# (limited to the subsystems we use, a full trigger is slow without hardware acceleration), then runs
# the given command.
#   kernel-session.sh COMMAND [ARG...]
set -e
modprobe -a vhci-hcd usbhid hid-generic uinput evdev
# I2C device nodes and the USB-to-I2C bridge that carries the emulated monitor (tlmonitor).
modprobe -a i2c-dev i2c-tiny-usb
/lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add --subsystem-match=usb --subsystem-match=hidraw --subsystem-match=input \
    --subsystem-match=misc
udevadm settle --timeout=30
mkdir -p -m 0700 /run/user/0
export XDG_RUNTIME_DIR=/run/user/0
exec "$@"
