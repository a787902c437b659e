/*
 * Declares the one call that registers the record screen's components and mediator.
 */
#pragma once

void RegisterRecordComponents();
