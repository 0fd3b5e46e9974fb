# watering: water pouring from the can onto soil: a gentle hissing trickle. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.0 whitenoise bandpass 3000 1500 tremolo 9 30 fade q 0.08 1.0 0.3 vol 0.5
