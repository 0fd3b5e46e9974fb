# PopingCoins: a bubble blown up from below, a round rising bloop. 0.3 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.3 sine 240/620 fade q 0.01 0.3 0.12 lowpass 1800
