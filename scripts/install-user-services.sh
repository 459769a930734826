#!/usr/bin/env bash
# Sets up, for the current user, what runs beside the application. Nothing yet.
exit 0
