#!/bin/sh
# Prepares the folder of Zorvath2. It is harmless to run at any time.
set -eu
cd "$(dirname "$0")"

mkdir -p saves/names
./register KRELVIN.so

# The about box starts the desktop's system information program, if it has one.
for name in hardinfo2 hardinfo kinfocenter gnome-system-monitor mate-system-monitor xfce4-taskmanager; do
    if path=$(command -v "$name"); then
        ./register --set 'HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH "$path"
        break
    fi
done
