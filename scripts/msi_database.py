# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
"""An installer's database through libmsi, the library wixl itself writes it with (msitools'
libmsi0), for what wixl cannot say: tables it has no elements for, and summary properties it
fills in itself. libmsi comes without Python bindings; its C functions are called as they are.
Changes are kept only by commit(), which writes the whole file again, the same bytes from the
same contents.
"""
import ctypes

_lib = ctypes.CDLL("libmsi.so.0")
_Handle = ctypes.c_void_p
_Error = ctypes.POINTER(ctypes.c_void_p)


class _GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int), ("message", ctypes.c_char_p)]


def _declare(name, result, *arguments):
    function = getattr(_lib, name)
    function.restype = result
    function.argtypes = list(arguments)
    return function


_open = _declare("libmsi_database_new", _Handle, ctypes.c_char_p, ctypes.c_uint,
                 ctypes.c_char_p, _Error)
_commit = _declare("libmsi_database_commit", ctypes.c_int, _Handle, _Error)
_query = _declare("libmsi_query_new", _Handle, _Handle, ctypes.c_char_p, _Error)
_execute = _declare("libmsi_query_execute", ctypes.c_int, _Handle, _Handle, _Error)
_close = _declare("libmsi_query_close", ctypes.c_int, _Handle, _Error)
_record = _declare("libmsi_record_new", _Handle, ctypes.c_uint)
_set_string = _declare("libmsi_record_set_string", ctypes.c_int, _Handle, ctypes.c_uint,
                       ctypes.c_char_p)
_set_int = _declare("libmsi_record_set_int", ctypes.c_int, _Handle, ctypes.c_uint, ctypes.c_int)
_summary = _declare("libmsi_summary_info_new", _Handle, _Handle, ctypes.c_uint, _Error)
_summary_string = _declare("libmsi_summary_info_set_string", ctypes.c_int, _Handle, ctypes.c_int,
                           ctypes.c_char_p, _Error)
_summary_time = _declare("libmsi_summary_info_set_filetime", ctypes.c_int, _Handle, ctypes.c_int,
                         ctypes.c_uint64, _Error)
_persist = _declare("libmsi_summary_info_persist", ctypes.c_int, _Handle, _Error)
_unref = _declare("g_object_unref", None, _Handle)

_TRANSACT = 4  # LIBMSI_DB_FLAGS_TRANSACT: changes wait for the commit


class MsiError(Exception):
    pass


def _checked(what, call, *arguments):
    error = ctypes.c_void_p()
    result = call(*arguments, ctypes.byref(error))
    if error:
        message = ctypes.cast(error, ctypes.POINTER(_GError)).contents.message
        raise MsiError(f"{what}: {message.decode(errors='replace')}")
    if not result:
        raise MsiError(f"{what} failed")
    return result


class Database:
    def __init__(self, path):
        self._db = _checked(f"opening {path}", _open, path.encode(), _TRANSACT, None)

    def execute(self, sql, *values):
        """Runs one SQL statement; each ? in it stands for the next of VALUES, a str or an int
        (or None, a null), so that no text needs quoting."""
        record = None
        if values:
            record = _record(len(values))
            for field, value in enumerate(values, 1):
                if isinstance(value, int):
                    _set_int(record, field, value)
                elif value is not None:
                    _set_string(record, field, value.encode())
        query = _checked(sql, _query, self._db, sql.encode())
        try:
            _checked(sql, _execute, query, record)
        finally:
            _close(query, None)
            _unref(query)
            if record:
                _unref(record)

    def set_summary(self, strings, times):
        """Sets summary properties by number: STRINGS to text, TIMES to FILETIME values."""
        summary = _checked("reading the summary", _summary, self._db, len(strings) + len(times))
        try:
            for number, text in strings.items():
                _checked(f"summary property {number}", _summary_string, summary, number,
                         text.encode())
            for number, time in times.items():
                _checked(f"summary property {number}", _summary_time, summary, number, time)
            _checked("writing the summary", _persist, summary)
        finally:
            _unref(summary)

    def commit(self):
        _checked("writing the database", _commit, self._db)
        _unref(self._db)
        self._db = None
