# mole_hit: the hammer bonking the mole: a soft rubbery bonk. 0.25 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.25 sine 300-120 fade q 0.02 0.25 0.2 vol 0.9
