# Sourced first by the end-to-end scripts: xvfb_altinda runs the script again inside
# xvfb-run, once the tools it needs are there and it has its arguments; inside, it returns.
#
#   xvfb_altinda N "USAGE" "TOOLS" "$@"; shift   # N: the script's own arguments
xvfb_altinda() {
  local sayi=$1 kullanim=$2 araclar=$3 tool
  shift 3
  [ "${1:-}" = --inside ] && return 0
  for tool in $araclar; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
  done
  [ $# -eq "$sayi" ] || { echo "usage: $0 $kullanim"; exit 64; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@"
}
