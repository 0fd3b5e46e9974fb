# creak: the rope of the tyre swing as it sways. 0.5 s.
# A low rasp that bends up and back, made from filtered noise shaped by a slow tremolo.
set -eu
out=$1
sox -n -r 44100 -c 1 rasp.wav synth 0.5 brownnoise bandpass 700 300 tremolo 26 80 fade q 0.03 0.5 0.2
sox -n -r 44100 -c 1 tone.wav synth 0.5 sawtooth 240/300 vol 0.3 fade q 0.03 0.5 0.2
sox -m rasp.wav tone.wav "$out" lowpass 2200 highpass 180
