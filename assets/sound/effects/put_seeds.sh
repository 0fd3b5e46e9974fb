# put_seeds: a seed dropped into its hole: a soft little tick and patter. 0.25 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.25 pluck E6 fade q 0.02 0.25 0.2 vol 0.6
