#!/usr/bin/env bash
# CPU use of an idle game under a virtual display: the share of one core the process
# takes over SEK seconds (default 10) on the board choice, or with `gra` on the play
# screen of the last hard STANDARD board; also its peak resident memory.
#   scripts/bezczynnosc.sh [PROGRAM] [wybor|gra]
# Needs Xvfb and xdotool (Debian: xvfb, xdotool).
set -u
prog=${1:-build/stage/sprytne-sumora}; ekran=${2:-wybor}; sek=${SEK:-10}
for n in Xvfb xdotool bc; do
  command -v "$n" >/dev/null || { echo "missing: $n" >&2; exit 2; }
done
d=$(mktemp -d); mkdir -p "$d/data/Sprytne SUMORA/Dane"
cat > "$d/data/Sprytne SUMORA/Dane/dane.xml" <<X
<?xml version="1.0"?>
<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>1</NR_GRACZ_OSTATNI></DANE>
<GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ala</NAZWA><OST_RODZ_SUD>1</OST_RODZ_SUD><SUD_PLANSZA1><WYB_TRUDNOSC>2</WYB_TRUDNOSC></SUD_PLANSZA1></GRACZ></ROOT>
X
ekr=:$((70 + RANDOM % 20))
Xvfb "$ekr" -screen 0 1280x1024x24 >/dev/null 2>&1 & xp=$!
sleep 1
DISPLAY=$ekr XDG_DATA_HOME="$d/data" "$prog" >/dev/null 2>&1 & gp=$!
sleep 4
if [ "$ekran" = gra ]; then
  DISPLAY=$ekr xdotool mousemove 300 300 sleep 0.3 key --delay 150 End Return mousemove 1200 900 >/dev/null 2>&1
  sleep 3
fi
# Time on the CPU in nanoseconds, summed over the process's threads (schedstat is exact;
# the tick-sampled utime and stime are too coarse for a fraction of a percent).
na_cpu() { cat /proc/"$gp"/task/*/schedstat | awk '{s += $1} END {print s}'; }
t0=$(na_cpu)
sleep "$sek"
t1=$(na_cpu)
echo "cpu $(echo "scale=3; ($t1-$t0)/10000000/$sek" | bc) % of one core over $sek s; $(grep VmHWM "/proc/$gp/status")"
kill "$gp"; sleep 0.5; kill "$xp"; rm -rf "$d"
