# dig: the shovel biting into soft earth: a short crunchy scrape. 0.3 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.3 pinknoise lowpass 2500 highpass 200 fade q 0.01 0.3 0.2
