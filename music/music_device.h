// What the music window needs of a MIDI player, and nothing more.
#pragma once

#include <string>

namespace ulmir {

class MusicDevice {
 public:
  virtual ~MusicDevice() = default;

  // Prepares the file for playing; false when it is not a MIDI file. Closes whatever was open.
  virtual bool Open(const std::string& path) = 0;
  // Starts the open file from its beginning and returns at once.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Harmless when nothing is open.
  virtual void Close() = 0;

  // The open track's length and playing position, both in MIDI ticks. The length is 0 while nothing
  // plays or when the track cannot be played; the position stops at the length when the track ends.
  virtual long Length() const = 0;
  virtual long Position() const = 0;
};

}  // namespace ulmir
