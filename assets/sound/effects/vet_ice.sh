# vet_ice: the ice pack laid on the head: a cool crinkle with a faint glassy ring. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 crinkle.wav synth 0.5 whitenoise bandpass 4200 2500 tremolo 30 85 fade q 0.01 0.5 0.25
sox -n -r 44100 -c 1 ring.wav synth 0.6 sine 2637 vol 0.2 fade q 0.01 0.6 0.45
sox -m crinkle.wav ring.wav "$out" highpass 300
