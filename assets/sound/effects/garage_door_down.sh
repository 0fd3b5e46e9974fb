# garage_door_down: the rolling door coming down to the floor. 1.1 s.
# The same slat rattle over a hum that sinks, ending on a soft rubber bump.
set -eu
out=$1
sox -n -r 44100 -c 1 slats.wav synth 0.95 brownnoise bandpass 480 240 tremolo 20 85 fade q 0.08 0.95 0.2
sox -n -r 44100 -c 1 hum.wav synth 0.95 sine 150/95 sine 300/190 vol 0.5 fade q 0.08 0.95 0.2
sox -n -r 44100 -c 1 bump.wav synth 0.2 sine 95/55 fade q 0.005 0.2 0.17 pad 0.88
sox -m -v 0.9 slats.wav -v 0.4 hum.wav -v 0.9 bump.wav "$out" lowpass 1800 highpass 50 fade q 0.01 1.1 0.12 fade h 0 -0 0.04
