#pragma once
// Status numbers: how every disk and printer operation reports back, 0 when done. Device errors
// are the small numbers, a refused call is 256 + the system's error number. The program itself
// tests only kDone, kWriteProtected, kNoMoreFiles, kDamagedRecord and kLockViolation; every
// other number is only shown in the error window.

namespace status {

inline constexpr int kDone = 0;
inline constexpr int kBadMode = 1;          // open called with a mode other than create or open
inline constexpr int kNotReady = 2;         // drive not ready; a printer that does not respond
inline constexpr int kWriteFault = 10;      // also a write that stopped short, and a full disk
inline constexpr int kGeneralFailure = 12;  // any other device trouble
inline constexpr int kLockViolation = 33;   // the file is locked by another program
inline constexpr int kDamagedRecord = 99;   // a record that is not an entry, a broken chain
inline constexpr int kWriteProtected = 255;
inline constexpr int kFileNotFound = 258;
inline constexpr int kPathNotFound = 259;
inline constexpr int kTooManyOpenFiles = 260;
inline constexpr int kAccessDenied = 261;
inline constexpr int kInvalidHandle = 262;
inline constexpr int kInvalidAccess = 268;
inline constexpr int kNoMoreFiles = 274;  // the end of a listing

}  // namespace status
