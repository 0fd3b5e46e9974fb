# garage_door_up: the workshop's rolling door going up. 1.0 s.
# The slats' soft rattle (noise clacking at 22 a second) over a hum that climbs as the door rolls.
set -eu
out=$1
sox -n -r 44100 -c 1 slats.wav synth 1.0 brownnoise bandpass 520 260 tremolo 22 85
sox -n -r 44100 -c 1 hum.wav synth 1.0 sine 95/140 sine 190/280 vol 0.5
sox -m -v 0.9 slats.wav -v 0.4 hum.wav "$out" lowpass 1800 highpass 70 fade q 0.08 1.0 0.3 fade h 0 -0 0.04
