# vegetable_and_flower_poping: a plant pulled out of the ground with a bright pop. 0.3 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.3 sine 500-1400 fade q 0.02 0.3 0.22 vol 0.7
