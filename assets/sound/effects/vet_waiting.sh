# vet_waiting: the waiting-room clock ticking softly while the patient sits, a tick and a tock. 2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 tick.wav synth 0.06 pinknoise bandpass 2600 900 fade q 0.012 0.06 0.04 pad 0 0.44
sox -n -r 44100 -c 1 tock.wav synth 0.06 pinknoise bandpass 1500 700 fade q 0.012 0.06 0.04 pad 0 0.44
sox tick.wav tock.wav tick.wav tock.wav "$out" highpass 200
