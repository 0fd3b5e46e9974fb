# pizza_oven_restart: the mended oven starting again: a hum rising up. 0.8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.8 sine 80/170 sine 120/255 fade q 0.05 0.8 0.25
