/* zarumo_solver: the timetable solver library's C interface.
 *
 * Ownership and errors:
 *  - The caller owns requestJson (UTF-8, NUL-terminated) and keeps it valid for the call.
 *  - Every text the library stores through responseJson or errorMessage is a NUL-terminated UTF-8
 *    buffer from the library's malloc. It belongs to the caller, who releases it with
 *    ZarumoSolverFree, never with another allocator: library and caller may use different heaps.
 *  - ZarumoSolveJson first sets *responseJson and *errorMessage (where given) to NULL. On return
 *    code 0 only *responseJson is set; on any other code only *errorMessage may be set, and stays
 *    NULL when errorMessage is NULL or allocating the message failed.
 *  - No exception crosses this interface; bad input never aborts the caller.
 *  - ZarumoSolverVersion returns a static text that is never freed.
 *  - The library keeps no state between calls; a call blocks until the solver has finished.
 *
 * Stopping a solve early:
 *  - ZarumoStopTokenCreate makes a token (NULL when memory is short); ZarumoStopTokenFree releases
 *    it, after the call that uses it has returned. NULL tokens are accepted everywhere.
 *  - ZarumoSolveJsonCancellable is ZarumoSolveJson with a token: same return codes, same
 *    ownership of the texts. A NULL token makes it a plain ZarumoSolveJson.
 *  - ZarumoStopTokenRequest may be called from any thread, any number of times, before or during
 *    the call (it is not async-signal-safe: from a signal handler, hand the request to a thread).
 *    The solver ends its search within a fraction of a second and the call returns code 0 with
 *    an ordinary response holding the best timetable found so far (cpStatus as the solver
 *    reports it; unscheduled lessons listed). Stopped before any timetable was found, every
 *    lesson is listed as unscheduled. A token stays stopped: use a new one for each solve.
 *
 * Return codes of ZarumoSolveJson:
 *   0  solved (also when the solver found no solution; the response says so)
 *   1  requestJson or responseJson is NULL        "request or response pointer is null"
 *   2  the response buffer could not be allocated  "out of memory"
 *   3  a standard exception while parsing, modelling or solving: its message, whole (malformed
 *      JSON and wrong member types give the JSON library's "[json.exception. ..." texts)
 *   4  any other exception                          "unknown error"
 */
#ifndef ZARUMO_SOLVER_INTERFACE_H
#define ZARUMO_SOLVER_INTERFACE_H

#include <stdint.h>

#if defined(_WIN32)
#define ZARUMO_SOLVER_EXPORT __declspec(dllexport)
#else
#define ZARUMO_SOLVER_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZarumoStopToken ZarumoStopToken;

ZARUMO_SOLVER_EXPORT int32_t ZarumoSolveJson(const char* requestJson, char** responseJson,
                                             char** errorMessage);
ZARUMO_SOLVER_EXPORT int32_t ZarumoSolveJsonCancellable(const char* requestJson,
                                                        ZarumoStopToken* stopToken,
                                                        char** responseJson, char** errorMessage);
ZARUMO_SOLVER_EXPORT ZarumoStopToken* ZarumoStopTokenCreate(void);
ZARUMO_SOLVER_EXPORT void ZarumoStopTokenRequest(ZarumoStopToken* stopToken);
ZARUMO_SOLVER_EXPORT void ZarumoStopTokenFree(ZarumoStopToken* stopToken);
ZARUMO_SOLVER_EXPORT void ZarumoSolverFree(void* p);
ZARUMO_SOLVER_EXPORT const char* ZarumoSolverVersion(void);

#ifdef __cplusplus
}
#endif

#endif
