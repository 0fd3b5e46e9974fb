# BoatMoving: the rescue boat's little motor putt-putting along, played round and round while it sails. 1.2 s.
# A low buzzy note pulsing nine times a second over the swish of water at the bow.
set -eu
out=$1
sox -n -r 44100 -c 1 motor.wav synth 1.2 sawtooth 68 tremolo 9 70 lowpass 500
sox -n -r 44100 -c 1 bow.wav synth 1.2 pinknoise bandpass 900 800 tremolo 0.83 40
sox -m -v 0.8 motor.wav -v 0.35 bow.wav "$out" highpass 40 fade h 0.02 1.2 0.02
