#!/usr/bin/env bash
# Makes a PDF print queue the default printer, so that printouts go through the system's print
# service as on a contractor's desk and come out as PDF files in ~/PDF: CUPS with cups-pdf.
# CI runs it before the tests; on a workstation run it once (it needs root or sudo).
set -euo pipefail
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
missing=()
for p in cups printer-driver-cups-pdf poppler-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The scheduler: the service where there is one, else started by hand (containers, CI). `lpstat -r`
# exits 0 either way, so its text tells; a socket and pid file left by a scheduler of an earlier
# boot of this machine would stop a new one. Its text is read untranslated.
scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
if ! scheduler_running; then
  if ! $sudo_cmd systemctl start cups >/dev/null 2>&1; then
    $sudo_cmd rm -f /run/cups/cups.sock /run/cups/cupsd.pid
    $sudo_cmd /usr/sbin/cupsd
  fi
  for _ in $(seq 1 50); do scheduler_running && break; sleep 0.2; done
  scheduler_running || { echo "The print scheduler (cupsd) did not start." >&2; exit 1; }
fi
# Text stays text through the queue when the PostScript step is made by cairo.
$sudo_cmd lpadmin -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "deprecated" || true
$sudo_cmd lpadmin -d PDF
lpstat -d
