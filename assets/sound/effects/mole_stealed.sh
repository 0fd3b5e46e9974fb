# mole_stealed: the mole gone with the plant: a falling slide whistle. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.6 sine 900-250 fade q 0.01 0.6 0.2 vol 0.6
