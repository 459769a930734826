#!/usr/bin/env bash
# Sets up, for the current user, what runs beside the application: the notification
# companion (tuvalek-notifier), which delivers athan and reminder notifications while
# the application is closed.
#
#   scripts/install-user-services.sh BUILD_DIR
#
# Installs ~/.config/systemd/user/tuvalek-notifier.service and
# ~/.config/autostart/tuvalek-notifier.desktop (for sessions without a systemd user
# manager; the companion runs one copy at a time, so both may start it), then enables
# and (re)starts the unit when a user manager is reachable. Never fails: a step that
# cannot be done is skipped, so `make run` goes on.

main() {
  local build_dir=${1:-}
  if [ -z "$build_dir" ]; then
    echo "usage: $0 BUILD_DIR" >&2
    return 0
  fi
  build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || return 0
  local binary="$build_dir/src/notifier_app/tuvalek-notifier"
  if [ ! -x "$binary" ]; then
    echo "tuvalek-notifier is not built ($binary); notifications are delivered only while the application runs."
    return 0
  fi

  local config=${XDG_CONFIG_HOME:-$HOME/.config}
  local unit_dir="$config/systemd/user"
  local autostart_dir="$config/autostart"
  local unit="$unit_dir/tuvalek-notifier.service"
  local desktop="$autostart_dir/tuvalek-notifier.desktop"

  # systemd and desktop entries both take a double-quoted path with \ and " escaped,
  # and both read % as the start of a field code.
  local quoted=${binary//\\/\\\\}
  quoted=${quoted//\"/\\\"}
  quoted=${quoted//%/%%}

  local unit_text
  unit_text="[Unit]
Description=Tuvalek athan and reminder notifications
After=dbus.socket

[Service]
ExecStart=\"$quoted\"
Restart=on-failure
RestartSec=10

[Install]
WantedBy=default.target"

  local desktop_text
  desktop_text="[Desktop Entry]
Type=Application
Name=Tuvalek notifications
Comment=Delivers Tuvalek's athan and reminder notifications
Exec=\"$quoted\"
Terminal=false
NoDisplay=true
X-GNOME-Autostart-enabled=true"

  local unit_changed=0
  write_if_changed "$unit" "$unit_text" && unit_changed=1
  write_if_changed "$desktop" "$desktop_text" || true

  user_manager_reachable || return 0
  systemctl --user daemon-reload >/dev/null 2>&1 || return 0
  systemctl --user enable tuvalek-notifier.service >/dev/null 2>&1 || return 0
  # A new unit or a binary rebuilt since the service started needs a restart;
  # otherwise just make sure it runs.
  local started started_at built_at
  started=$(systemctl --user show -p ExecMainStartTimestamp --value tuvalek-notifier.service 2>/dev/null)
  started_at=$(date -d "$started" +%s 2>/dev/null || echo 0)
  built_at=$(stat -c %Y "$binary" 2>/dev/null || echo 0)
  if [ "$unit_changed" = 1 ] || [ -z "$started" ] || [ "$built_at" -gt "$started_at" ]; then
    systemctl --user restart tuvalek-notifier.service >/dev/null 2>&1
  else
    systemctl --user start tuvalek-notifier.service >/dev/null 2>&1
  fi
  return 0
}

# write_if_changed FILE TEXT: succeeds when the file was written.
write_if_changed() {
  local file=$1 text=$2
  if [ -f "$file" ] && [ "$(cat "$file" 2>/dev/null)" = "$text" ]; then
    return 1
  fi
  mkdir -p "$(dirname "$file")" 2>/dev/null || return 1
  printf '%s\n' "$text" >"$file.tmp.$$" 2>/dev/null && mv -f "$file.tmp.$$" "$file" 2>/dev/null && return 0
  rm -f "$file.tmp.$$" 2>/dev/null
  return 1
}

user_manager_reachable() {
  command -v systemctl >/dev/null 2>&1 || return 1
  timeout 5 systemctl --user show-environment >/dev/null 2>&1
}

main "$@" || true
exit 0
