# jack_roll: the little jack rolled in on its wheels under the car. 0.7 s.
# A soft rumble of small casters on the floor with a faint rattle of its handle.
set -eu
out=$1
sox -n -r 44100 -c 1 casters.wav synth 0.7 brownnoise bandpass 380 220 tremolo 30 60
sox -n -r 44100 -c 1 body.wav synth 0.7 sine 130/110 vol 0.4
sox -m casters.wav body.wav "$out" lowpass 1500 highpass 60 fade q 0.06 0.7 0.25 fade h 0 -0 0.04
