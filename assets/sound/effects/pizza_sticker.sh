# pizza_sticker: a sticker pressed onto the box: a light pat. 0.2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.2 sine 700/400 fade q 0.02 0.2 0.15 lowpass 2500
