# Sourced by the scripts that open a window: without DISPLAY, starts Xvfb on
# a free display for the rest of the script and stops it when the script
# exits (through the EXIT trap, which is the script's to set no other).
if [[ -z ${DISPLAY:-} ]]; then
  display_number=90
  while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
    display_number=$((display_number + 1))
  done
  Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  display_xvfb=$!
  trap 'kill "$display_xvfb" 2>/dev/null; wait "$display_xvfb" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display_number ]] && break; sleep 0.05; done
  export DISPLAY=":$display_number"
fi
