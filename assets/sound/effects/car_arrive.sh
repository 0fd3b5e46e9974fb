# car_arrive: a toy car purring into the workshop and settling to a stop. 1.4 s.
# A low buzzy engine that grows louder as it nears, drops in pitch as it slows, and fades at rest.
set -eu
out=$1
sox -n -r 44100 -c 1 engine.wav synth 1.4 sawtooth 92/58 tremolo 12 45
sox -n -r 44100 -c 1 road.wav synth 1.4 brownnoise bandpass 260 200
sox -m -v 0.8 engine.wav -v 0.5 road.wav "$out" lowpass 650 highpass 45 fade q 0.5 1.4 0.45 fade h 0 -0 0.04
