# shellcheck shell=bash
# Sourced by the scripts that need an X server of their own.
# start_xvfb FOLDER: starts Xvfb on a free display, its log in FOLDER, and
# once it accepts clients exports DISPLAY; xvfb_pid is then the server's pid.
start_xvfb() {
  local folder=$1 display
  # Xvfb writes the display's number once it accepts clients.
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  # shellcheck disable=SC2034 # for the script that sourced this
  xvfb_pid=$!
  read -r -t 30 display <"$folder/display" || { echo "Xvfb did not start" >&2; cat "$folder/xvfb.log" >&2; return 1; }
  export DISPLAY=:$display
}
