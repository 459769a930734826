#!/usr/bin/env bash
# Sets up, for the current user, what runs beside the application: the notification
# companion (tuvalek-notifier), which delivers athan and reminder notifications while
# the application is closed.
#
#   scripts/install-user-services.sh BUILD_DIR    install (`make run` does it)
#   scripts/install-user-services.sh --remove     remove (`make uninstall-services`)
#
# Installs ~/.config/systemd/user/tuvalek-notifier.service and
# ~/.config/autostart/tuvalek-notifier.desktop (for sessions without a systemd user
# manager; the companion runs one copy at a time, so both may start it), then enables
# and (re)starts the unit when a user manager answers. Both do nothing once the built
# program is gone (a deleted build or clone). Says what it wrote and whether the
# companion runs now.
#
# Exits 0 when a step cannot be done (it is said, and `make run` goes on), 1 when the
# build folder's path cannot be written into a unit or a desktop entry (a control
# character or bytes that are not UTF-8), 2 on wrong arguments.

readonly UNIT_NAME=tuvalek-notifier.service
# The unit that systemd-xdg-autostart-generator makes of the autostart entry.
readonly AUTOSTART_UNIT_NAME='app-tuvalek\x2dnotifier@autostart.service'

config_dir=${XDG_CONFIG_HOME:-$HOME/.config}
unit_file="$config_dir/systemd/user/$UNIT_NAME"
wants_link="$config_dir/systemd/user/default.target.wants/$UNIT_NAME"
desktop_file="$config_dir/autostart/tuvalek-notifier.desktop"

main() {
  case "${1:-}" in
    --remove) remove ;;
    "" | -*)
      echo "usage: $0 BUILD_DIR | --remove" >&2
      return 2
      ;;
    *) install "$1" ;;
  esac
}

install() {
  local build_dir
  build_dir=$(cd "$1" 2>/dev/null && pwd) || {
    echo "No build folder $1: the notification companion is not installed." >&2
    return 0
  }
  local binary="$build_dir/src/notifier_app/tuvalek-notifier"
  if [ ! -x "$binary" ]; then
    echo "tuvalek-notifier is not built ($binary); notifications are delivered only while the application runs."
    return 0
  fi
  if ! writable_path "$binary"; then
    echo "The notification companion is not installed: its path ($binary) holds a control character" \
      "or is not UTF-8, which neither a systemd unit nor a desktop entry can hold. Notifications are" \
      "delivered only while the application runs; a build folder whose path has neither fixes it." >&2
    return 1
  fi

  local unit_text desktop_text
  unit_text="[Unit]
Description=Tuvalek athan and reminder notifications
After=dbus.socket
# A deleted build or clone: nothing is started, instead of a start failing again and again.
ConditionFileIsExecutable=$(unit_path "$binary")

[Service]
ExecStart=$(unit_command "$binary")
Restart=on-failure
RestartSec=10

[Install]
WantedBy=default.target"

  desktop_text="[Desktop Entry]
Type=Application
Name=Tuvalek notifications
Comment=Delivers Tuvalek's athan and reminder notifications
TryExec=$(desktop_string "$binary")
Exec=$(desktop_exec "$binary")
Terminal=false
NoDisplay=true
X-GNOME-Autostart-enabled=true"

  local unit_changed=0 written=() failed=()
  write_if_changed "$unit_file" "$unit_text"
  case $? in
    0) unit_changed=1 written+=("$unit_file") ;;
    2) failed+=("$unit_file") ;;
  esac
  write_if_changed "$desktop_file" "$desktop_text"
  case $? in
    0) written+=("$desktop_file") ;;
    2) failed+=("$desktop_file") ;;
  esac
  if [ ${#written[@]} -gt 0 ]; then
    echo "Installed the notification companion for this user: ${written[*]}" \
      "(\`make uninstall-services\` removes it)."
  fi
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Cannot write ${failed[*]}: the notification companion may not start at login." >&2
  fi

  if ! user_manager_answers; then
    echo "No systemd user manager answers: the notification companion is not started now; it" \
      "starts at the next login. Until then notifications are delivered only while the application runs."
    return 0
  fi
  if ! systemctl --user daemon-reload >/dev/null 2>&1 \
    || ! systemctl --user enable "$UNIT_NAME" >/dev/null 2>&1; then
    echo "The systemd user manager did not take $UNIT_NAME: the notification companion is not started" \
      "now; the autostart entry starts it at the next login (\`systemctl --user status $UNIT_NAME\`)."
    return 0
  fi
  # A new unit or a program rebuilt since the service started needs a restart;
  # otherwise just make sure it runs.
  local started started_at built_at verb=start
  started=$(systemctl --user show -p ExecMainStartTimestamp --value "$UNIT_NAME" 2>/dev/null)
  started_at=$(date -d "$started" +%s 2>/dev/null || echo 0)
  built_at=$(stat -c %Y "$binary" 2>/dev/null || echo 0)
  if [ "$unit_changed" = 1 ] || [ -z "$started" ] || [ "$built_at" -gt "$started_at" ]; then
    verb=restart
  fi
  if ! systemctl --user "$verb" "$UNIT_NAME" >/dev/null 2>&1; then
    echo "The notification companion could not be started now (\`systemctl --user status $UNIT_NAME\`" \
      "says why); it is tried again at the next login."
  fi
  return 0
}

remove() {
  local manager=0
  if user_manager_answers; then
    manager=1
    systemctl --user disable --now "$UNIT_NAME" >/dev/null 2>&1
    systemctl --user stop "$AUTOSTART_UNIT_NAME" >/dev/null 2>&1
  fi
  local removed=() left=()
  for file in "$unit_file" "$wants_link" "$desktop_file"; do
    if [ -e "$file" ] || [ -L "$file" ]; then
      if rm -f "$file" 2>/dev/null; then removed+=("$file"); else left+=("$file"); fi
    fi
  done
  [ "$manager" = 1 ] && systemctl --user daemon-reload >/dev/null 2>&1
  if [ ${#left[@]} -gt 0 ]; then
    echo "Cannot remove ${left[*]}." >&2
    return 1
  fi
  if [ ${#removed[@]} -eq 0 ]; then
    echo "The notification companion is not installed for this user: nothing to remove."
    return 0
  fi
  echo "Removed the notification companion for this user: ${removed[*]}."
  if [ "$manager" = 0 ]; then
    echo "No systemd user manager answers: a companion started at login (if one runs) ends with the session."
  fi
  return 0
}

# A path holds no control character and is UTF-8: what both file formats can carry.
writable_path() {
  case "$1" in *[[:cntrl:]]*) return 1 ;; esac
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1
}

# A path in a unit's path setting: taken as it stands but for % specifiers.
unit_path() {
  printf '%s' "${1//%/%%}"
}

# A path free of the characters that units or desktop entries treat specially runs as it
# stands. Another one is handed to the shell as an argument: systemd refuses to run a
# program whose name holds a quote or a backslash and expands $ only in arguments, and
# GLib looks for a desktop entry's program before it turns %% into %.
plain_path() {
  case "$1" in *[\"\'\\\$%\`]*) return 1 ;; esac
}

# A unit's command line for the program: words in double quotes, with C escapes in them,
# $$ for $ and %% for %.
unit_command() {
  if plain_path "$1"; then
    printf '"%s"' "$1"
    return
  fi
  local word=${1//\\/\\\\}
  word=${word//\"/\\\"}
  word=${word//\$/\$\$}
  word=${word//%/%%}
  printf '%s "%s"' "/bin/sh -c 'exec \"\$\$0\"'" "$word"
}

# A desktop entry's string value: \ is its escape character.
desktop_string() {
  printf '%s' "${1//\\/\\\\}"
}

# A desktop entry's Exec for the program: arguments in double quotes in which ", `, $ and
# \ take a backslash, %% for %, all written as a string value (each backslash doubled).
desktop_exec() {
  if plain_path "$1"; then
    printf '"%s"' "$1"
    return
  fi
  local word=${1//\\/\\\\}
  word=${word//\"/\\\"}
  word=${word//\`/\\\`}
  word=${word//\$/\\\$}
  word=${word//%/%%}
  desktop_string "/bin/sh -c \"exec \\\"\\\$0\\\"\" \"$word\""
}

# write_if_changed FILE TEXT: 0 when the file was written, 1 when it already held TEXT,
# 2 when it cannot be written.
write_if_changed() {
  local file=$1 text=$2
  if [ -f "$file" ] && [ "$(cat "$file" 2>/dev/null)" = "$text" ]; then
    return 1
  fi
  mkdir -p "$(dirname "$file")" 2>/dev/null || return 2
  printf '%s\n' "$text" >"$file.tmp.$$" 2>/dev/null && mv -f "$file.tmp.$$" "$file" 2>/dev/null && return 0
  rm -f "$file.tmp.$$" 2>/dev/null
  return 2
}

user_manager_answers() {
  command -v systemctl >/dev/null 2>&1 || return 1
  timeout 5 systemctl --user show-environment >/dev/null 2>&1
}

main "$@"
