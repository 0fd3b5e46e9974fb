# pizza_page: a page of the sticker book turning: a paper flick. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.35 pinknoise bandpass 4000 2500 fade q 0.02 0.35 0.2
