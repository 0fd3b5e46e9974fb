# soccer_whistle: the coach's friendly two-note whistle, soft and breathy rather than shrill. 0.6 s.
# Two sine tones with a quick warble and a little breath noise, faded in gently.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.22 sine 1180 tremolo 28 40 fade q 0.02 0.22 0.06
sox -n -r 44100 -c 1 b.wav synth 0.34 sine 1480 tremolo 28 40 fade q 0.02 0.34 0.16
sox a.wav b.wav tone.wav
sox -n -r 44100 -c 1 breath.wav synth 0.56 pinknoise fade q 0.03 0.56 0.2 bandpass 1300 600
sox -m -v 0.8 tone.wav -v 0.12 breath.wav "$out" lowpass 3500
